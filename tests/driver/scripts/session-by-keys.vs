# options: --platform Win --insets 0,40
# A whole session with the keyboard alone, from the first launch to a look at the statistics
# and a changed setting: arrows and Enter on the lists, option keys in the quiz, Tab and
# Enter or Space on the results, the paper list's top bar, the home screen's gear and the
# settings. session-by-taps.vs takes the same session by taps, and driver.session-keys-match-taps
# checks that both leave the same files.
wait 500
expect-scene covermenu
key down
wait 200
key enter
wait 400
expect-scene level0
key down
wait 200
key enter
wait 400
expect-scene level1
key down
wait 200
key down
wait 200
key enter
wait 400
expect-scene quiz
key d
wait 300
key right
wait 300
key 2
wait 300
key x
wait 200
key enter
wait 400
expect-scene gameover
wait 3000
# The ring starts on "返 回", the first of the three buttons.
key tab
wait 200
expect-bounds focusRing 10,389,96,42
key enter
wait 400
expect-scene level1
# The back arrow, then the statistics icon.
key tab
wait 100
key tab
wait 100
key enter
wait 400
expect-scene statistics
expect 110年 考古題
key down
wait 200
key back
wait 400
expect-scene level1
key back
wait 400
expect-scene level0
# The gear comes first on the home screen, before "更換類科" and the cards.
key tab
wait 100
key enter
wait 400
expect-scene setting
# The back arrow, "意見回饋", "主題顏色", "星星圖示", then "黑底模式"; Space ticks it.
key tab
wait 100
key tab
wait 100
key tab
wait 100
key tab
wait 100
key tab
wait 100
key space
wait 300
expect-document page07_mode11 0.95
key back
wait 400
expect-scene level0
