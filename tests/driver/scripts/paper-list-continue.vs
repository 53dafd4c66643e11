# The continue bar shows only for a stored quiz of the same exam type and category; an empty
# set stays on the list with a toast; the statistics icon opens the records when there are some.
document select0 學測
document continueQuiz.json {"select0":"學測","select1":"閱讀測驗"}
document notebook.json {"e1_109_1":"（此題已隱藏）","e1_109_2":"（此題已隱藏）","e1_109_3":"（此題已隱藏）","e1_109_4":"（此題已隱藏）","e1_109_5":"（此題已隱藏）","e1_109_6":"（此題已隱藏）","e1_109_7":"（此題已隱藏）","e1_109_8":"（此題已隱藏）","e1_109_9":"（此題已隱藏）","e1_109_10":"（此題已隱藏）","e1_109_101":"（此題已隱藏）","e1_109_102":"（此題已隱藏）","e1_109_103":"（此題已隱藏）","e1_109_104":"（此題已隱藏）","e1_109_105":"（此題已隱藏）"}
wait 500
tap 詞彙題
wait 200
expect-scene level1
expect-not 繼 續 測 驗
# Every question of 109 is hidden: no quiz starts.
tap 109 年考古題
wait 100
expect 沒有可以測驗的題目
expect-scene level1
wait 1500
expect-not 沒有可以測驗的題目
document continueQuiz.json {"select0":"學測","select1":"詞彙題"}
document statistics.json {"學測_詞彙題":[{"score":80}]}
relaunch
wait 500
tap 詞彙題
wait 200
expect 繼 續 測 驗
tap 298,16
wait 100
expect-scene statistics
key back
wait 200
expect-scene level1
tap 繼 續 測 驗
wait 200
# Only the summary file is left, no stored set: nothing to continue, and the list stops
# offering it.
expect-scene level1
expect 沒有可以繼續的測驗
expect-not 繼 續 測 驗
