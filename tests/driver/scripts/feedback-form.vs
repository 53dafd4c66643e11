# The feedback form opens in the web view; "返 回" and the back key lead to settings.
document select0 學測
wait 500
tap 22,26
wait 100
tap 意見回饋
wait 100
expect-scene forms
expect-url usp=sf_link
expect 返 回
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
