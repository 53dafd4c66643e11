# A quiz ended at once: score 0, "繼續加油！", no record, "錯誤複習" faded and inert, and the
# time since the quiz began.
document select0 學測
wait 500
tap 詞彙題
wait 200
tap 110 年考古題
wait 300
expect-scene quiz
wait 65000
tap 結束測驗
wait 100
tap YES
wait 100
expect-scene gameover
expect-has 測驗時間  1:0
expect 繼續加油！
expect +0
tap 錯誤複習
wait 200
expect-scene gameover
expect-no-document statistics.json
tap 返 回
wait 200
expect-scene level1
expect-not 繼 續 測 驗
