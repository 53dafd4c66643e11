# The hearts, notes and star panels: their counts, NO and the dimmed page close them, YES and
# an option start the row's review set, and the row is remembered.
document select0 學測
document saveProgress.json {"e1_110_1":3,"e1_110_2":2}
document pastExam.json {"e1_110_1":1,"e1_110_3":1,"e1_109_1":1}
document notebook.json {"e1_110_4":"a note","e1_110_5":"（此題已隱藏）","e1_110_6":"n","e1_109_2":"n"}
wait 500
tap 詞彙題
wait 200
# Row 110 holds two hearts, three notes (one of them hidden) and 5 of 30 stars; the random
# row adds 109's heart and note.
expect x4
tap x2
wait 300
expect 測驗加入愛心的題目
expect 共 2 題
expect 是否要進行測驗?
expect 重置愛心數量
tap NO
expect-not 測驗加入愛心的題目
# The touch that closed the panel never opens a row: rows wait 100 ms.
tap 110 年考古題
expect-scene level1
wait 200
# The notes panel counts the hidden question; the dimmed page closes it.
tap 203,111
wait 300
expect 測驗加入筆記的題目
expect 共 3 題
tap 160,460
wait 300
expect-not 測驗加入筆記的題目
# The star panel: 8 questions without stars, 8 with at most one, 9 with at most two.
tap 11%
wait 300
expect 依照星星數量測驗
expect 測驗0顆星星的題目
expect 13題
expect 14題
expect 重置星星數量
tap 測驗2顆星星以下的題目
wait 200
expect-scene quiz
expect-has 110年
# Fourteen questions, less the hidden one.
expect 1/13
expect-document select2.json {"學測詞彙題":1}
key back
wait 100
tap YES
wait 200
expect-scene level1
# The hearts set of the row, from the hearts panel's YES.
tap x2
wait 300
tap YES
wait 200
expect-scene quiz
expect-has 110年
expect 1/2
