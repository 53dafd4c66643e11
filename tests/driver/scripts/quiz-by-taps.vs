# options: --platform Win --insets 0,40
# The quiz of quiz-by-keys.vs taken by taps, with the same waits: driver.keys-match-taps
# checks that both runs leave the same files.
wait 500
expect-scene covermenu
tap 學測
wait 200
expect-scene level0
tap 詞彙題
wait 400
expect-scene level1
wait 200
tap 110 年考古題
wait 200
wait 400
expect-scene quiz
expect 1/15
tap confidence
wait 300
expect-document repliedOptions.json {"1":4}
tap 下一題
wait 300
expect 2/15
tap observe
wait 300
tap 下一題
wait 300
expect 3/15
tap delay
wait 300
tap 上一題
wait 300
expect 2/15
tap 上一題
wait 300
expect 1/15
tap 上一題
wait 100
expect 已經是第一題了
wait 2500
tap 172,45
wait 300
expect 15/15
tap 下一題
wait 100
expect 已經是最後一題了
wait 2500
tap 146,45
wait 300
expect 1/15
expect-document sumAllNum 3
expect-document sumRightNum 2
expect-document repliedOptions.json {"1":4,"2":2,"3":2}
tap 結束測驗
wait 200
expect 是否要結束測驗?
tap NO
wait 200
expect-not 是否要結束測驗?
expect-scene quiz
tap 結束測驗
wait 200
tap YES
wait 400
expect-scene gameover
