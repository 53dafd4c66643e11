# options: --platform Win --insets 0,40
# A quiz taken with the keyboard alone, from the chooser to the results: the focus ring picks
# the exam type, the category and the paper; option keys answer (a letter or a digit, as the
# slot letter shows); arrows and paging move; X and Enter end it. quiz-by-taps.vs takes the
# same quiz by taps, and driver.keys-match-taps checks that both leave the same files.
wait 500
expect-scene covermenu
key down
wait 200
expect-bounds focusRing 1.5,35,317,42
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
expect 1/15
key d
wait 300
expect-document repliedOptions.json {"1":4}
key right
wait 300
expect 2/15
key 2
wait 300
key pagedown
wait 300
expect 3/15
key b
wait 300
key left
wait 300
expect 2/15
key pageup
wait 300
expect 1/15
key pageup
wait 100
expect 已經是第一題了
wait 2500
key end
wait 300
expect 15/15
key right
wait 100
expect 已經是最後一題了
wait 2500
key home
wait 300
expect 1/15
expect-document sumAllNum 3
expect-document sumRightNum 2
expect-document repliedOptions.json {"1":4,"2":2,"3":2}
key x
wait 200
expect 是否要結束測驗?
key n
wait 200
expect-not 是否要結束測驗?
expect-scene quiz
key x
wait 200
key enter
wait 400
expect-scene gameover
