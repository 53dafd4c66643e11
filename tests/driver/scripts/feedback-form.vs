# The feedback form opens in the web view, over the top bar down to "返 回"; "返 回" and the
# back key lead to settings, also when the page fails to load.
document select0 學測
wait 500
tap 22,26
wait 100
tap 意見回饋
wait 100
expect-scene forms
expect-url usp=sf_link
expect-web shown
expect-bounds 返 回 *,*,*,*
web-load fail no network
wait 100
expect-web shown
tap 返 回
wait 100
expect-scene setting
tap 意見回饋
wait 100
key back
wait 100
expect-scene setting
key back
wait 100
expect-scene level0
