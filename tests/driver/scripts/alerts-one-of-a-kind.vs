# A question asked once stays one question: while "是否要結束測驗?" or "是否要結束程式?" is up,
# the back key is its "NO" and opens nothing over it, and the end control asks nothing new.
# A native alert takes the back key as its "NO" too.
wait 500
expect-scene covermenu
# The chooser opened at the first launch offers to quit; a second back key is the offer's "NO".
key back
wait 100
expect 是否要結束程式?
key back
wait 100
expect-not 是否要結束程式?
expect-scene covermenu
tap 學測
wait 300
expect-scene level0
key back
wait 100
expect 是否要結束程式?
key back
wait 100
expect-not 是否要結束程式?
# Tapping "NO" once closes it: there was only one.
key back
wait 100
tap NO
wait 100
expect-not 是否要結束程式?
expect-scene level0
tap 詞彙題
wait 300
tap 110 年考古題
wait 400
expect-scene quiz
# Escape twice: the second one answers the first question "NO".
key back
wait 100
expect 是否要結束測驗?
key back
wait 100
expect-not 是否要結束測驗?
expect-scene quiz
# X then Escape.
key x
wait 100
expect 是否要結束測驗?
key back
wait 100
expect-not 是否要結束測驗?
expect-scene quiz
# X twice, then Escape: one question, closed by the one "NO"; and its "YES" leaves no other
# behind.
key x
wait 100
key x
wait 100
key back
wait 100
expect-not 是否要結束測驗?
key x
wait 100
key back
wait 100
key back
wait 100
expect 是否要結束測驗?
tap YES
wait 400
expect-scene level1
expect-not 是否要結束測驗?
wait 1000
expect-scene level1
expect-not 是否要結束測驗?
# The native question of a review panel: the back key is its "NO" and the panel stays.
document pastExam.json {"e1_110_1":1}
key back
wait 300
tap 詞彙題
wait 300
tap x1
wait 300
tap 重置愛心數量
expect-alert 是否要重置紀錄?
key back
wait 100
expect-scene level1
expect 測驗加入愛心的題目
expect-document pastExam.json {"e1_110_1":1}
