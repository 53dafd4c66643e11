# options: --platform Win --insets 0,40
# The session of session-by-keys.vs taken by taps, with the same waits: driver.session-keys-match-taps
# checks that both runs leave the same files.
wait 500
expect-scene covermenu
wait 100
tap 學測
wait 400
expect-scene level0
wait 100
tap 詞彙題
wait 400
expect-scene level1
wait 200
wait 100
tap 110 年考古題
wait 400
expect-scene quiz
tap confidence
wait 300
tap 下一題
wait 300
tap observe
wait 300
tap 結束測驗
wait 200
tap YES
wait 400
expect-scene gameover
wait 3000
wait 200
tap 返 回
wait 400
expect-scene level1
wait 100
wait 100
tap 298,22
wait 400
expect-scene statistics
expect 110年 考古題
wait 200
tap 20,22
wait 400
expect-scene level1
tap 20,22
wait 400
expect-scene level0
wait 100
tap 22,22
wait 400
expect-scene setting
wait 100
wait 100
wait 100
wait 100
wait 100
tap 黑底模式
wait 300
expect-document page07_mode11 0.95
tap 20,22
wait 400
expect-scene level0
