# The paper list's rows: hearts, notes and stars from the per-question files, the random row
# summing every listed paper, and the completion file rewritten at the showing.
document select0 學測
document saveProgress.json {"e1_110_1":3,"e1_110_2":2,"e1_109_1":1,"e9_110_1":3}
document pastExam.json {"e1_110_1":1,"e1_110_3":1,"e1_109_5":1,"e1_108_1":"1"}
document notebook.json {"e1_110_4":"a note","e1_108_1":"x","e1_108_2":"y","e1_108_3":"（此題已隱藏）"}
wait 500
tap 詞彙題
wait 200
expect-scene level1
expect 詞彙題
expect 隨機試題
expect 110 年考古題
expect 105 年考古題
# 110: two hearts, one note, 5 of 30 stars. 109: one heart, 1 of 30. 108: three notes.
expect x2
expect x1
expect x3
expect 11%
expect 2%
# The random row: 3 hearts, 4 notes, 6 of 180 stars.
expect x4
expect-document 107040_1201_starCount.json {"starCount107040_1201_110":5,"allStarCount107040_1201_110":45,"starCount107040_1201_109":1,"allStarCount107040_1201_109":45,"starCount107040_1201_108":0,"allStarCount107040_1201_108":45,"starCount107040_1201_107":0,"allStarCount107040_1201_107":45,"starCount107040_1201_106":0,"allStarCount107040_1201_106":45,"starCount107040_1201_105":0,"allStarCount107040_1201_105":45,"starCount107040_1201_104":0,"allStarCount107040_1201_104":45,"starCount107040_1201_103":0,"allStarCount107040_1201_103":45,"starCount107040_1201_102":0,"allStarCount107040_1201_102":45,"starCount107040_1201_101":0,"allStarCount107040_1201_101":45,"starCount107040_1201_100":0,"allStarCount107040_1201_100":45,"starCount107040_1201_99":0,"allStarCount107040_1201_99":45,"starCount107040_1201_98":0,"allStarCount107040_1201_98":45,"starCount107040_1201_97":0,"allStarCount107040_1201_97":45,"starCount107040_1201_96":0,"allStarCount107040_1201_96":45,"starCount":6,"allStarCount":675}
# No records yet: the dimmed statistics icon only says so.
tap 298,16
wait 100
expect 目前沒有紀錄
expect-scene level1
# The home screen shows the new completion (6 of 675 stars, under one percent).
key back
wait 200
expect-scene level0
expect 0%
