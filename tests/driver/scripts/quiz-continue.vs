# An answer is marked at once and is final: going back to it changes no count, and tapping an
# option then looks its text up. Leaving by the back key and continuing from the paper list
# brings back the same question, option order, marks and counts.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect 1/25
expect-bounds Play ball games near the pond. 30,371.1,*,*
expect-bounds Take their dog onto the grass. 30,412.1,*,*
tap Play ball games near the pond.
wait 300
expect-bounds wrongIcon 7,373.1,18,18
expect-document sumAllNum 1
expect-document sumRightNum 0
expect-document repliedOptions.json {"1":1}
tap 下一題
wait 300
expect 2/25
tap 上一題
wait 300
expect 1/25
expect-bounds wrongIcon 7,373.1,18,18
expect-document sumAllNum 1
expect-document repliedOptions.json {"1":1}
# The reply is final: the option's text goes to the dictionary instead.
tap Take their dog onto the grass.
wait 100
expect-url Take+their+dog+onto+the+grass
expect-document repliedOptions.json {"1":1}
# The dictionary's close button (the back key is not the overlay's).
tap 288,17
wait 100
tap 下一題
wait 300
expect 2/25
key back
wait 100
expect 是否要結束測驗?
tap YES
wait 300
expect-scene level1
expect 繼 續 測 驗
tap 繼 續 測 驗
wait 400
expect-scene quiz
expect 2/25
tap 上一題
wait 300
expect 1/25
expect-bounds wrongIcon 7,373.1,18,18
expect-bounds Play ball games near the pond. 30,371.1,*,*
expect-bounds Take their dog onto the grass. 30,412.1,*,*
expect-document sumAllNum 1
