# A quiz left half-way continues after the page is reloaded: same question, same counts.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 600
expect 1/25
tap Play ball games near the pond.
wait 300
tap 下一題
wait 300
expect 2/25
key back
wait 200
expect 是否要結束測驗?
tap YES
wait 400
expect-scene level1
expect 繼 續 測 驗
relaunch
wait 600
expect-scene level0
tap 題組
wait 400
expect 繼 續 測 驗
tap 繼 續 測 驗
wait 600
expect-scene quiz
expect 2/25
expect-document sumAllNum 1
expect-document sumRightNum 0
