# Keys that must do nothing: on a paper list with a review panel open (none of its controls in
# the ring) or a native alert up, and in a quiz under its image viewer, where the back key
# still acts.
document select0 學測
document pastExam.json {"e1_110_1":1,"e1_110_3":1}
wait 500
tap 詞彙題
wait 300
expect-scene level1
tap x2
wait 300
expect 測驗加入愛心的題目
key down
wait 100
key enter
wait 300
expect 測驗加入愛心的題目
expect-scene level1
tap 重置愛心數量
wait 100
expect-alert 是否要重置紀錄?
key enter
wait 100
key y
wait 100
expect-alert 是否要重置紀錄?
expect-document pastExam.json {"e1_110_1":1,"e1_110_3":1}
tap NO
wait 300
# The back key closes the panel and stays on the list; a second one leaves the list.
key back
wait 300
expect-not 測驗加入愛心的題目
expect-scene level1
key back
wait 400
expect-scene level0
document setting_random 1
document select0 國中教育會考
relaunch
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect-scene quiz
expect 1/25
tap 160,200
wait 100
expect 返 回
key right
wait 300
key 1
wait 300
key x
wait 300
expect-not 是否要結束測驗?
expect 返 回
expect-document repliedOptions.json {}
key back
wait 100
expect-not 返 回
key right
wait 300
expect 2/25
# Back asks before leaving; Y answers "YES".
key back
wait 200
expect 是否要結束測驗?
key y
wait 400
expect-scene level1
