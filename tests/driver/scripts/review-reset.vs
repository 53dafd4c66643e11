# A reset on the random row clears the marks of the listed papers only, after the native
# confirmation; NO keeps everything. The list is rebuilt with the new figures.
document select0 學測
document setting_selectRange 1
document setting_selectRangeNum 3
document pastExam.json {"e1_110_1":1,"e1_108_2":1,"e1_105_1":1}
document saveProgress.json {"e1_110_1":2,"e1_105_1":3}
wait 500
tap 詞彙題
wait 200
expect 108 年考古題
expect-not 107 年考古題
# The random row sums the three listed papers: two hearts.
expect x2
tap x2
wait 300
expect 共 2 題
tap 重置愛心數量
expect-alert 是否要重置紀錄?
tap NO
wait 100
expect 測驗加入愛心的題目
expect-document pastExam.json {"e1_110_1":1,"e1_108_2":1,"e1_105_1":1}
tap 重置愛心數量
tap YES
wait 300
expect-scene level1
expect-not 測驗加入愛心的題目
expect-not x2
expect-not x1
expect-document pastExam.json {"e1_105_1":1}
expect-document select2.json {"學測詞彙題":0}
# Stars too: the paper left out by the year range keeps its three.
expect 1%
tap 1%
wait 300
tap 重置星星數量
tap YES
wait 300
expect-document saveProgress.json {"e1_105_1":3}
expect-not 重置星星數量
expect-not 依照星星數量測驗
