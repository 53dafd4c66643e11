# The main road on a phone's screen (390 x 844, the stage stretched to it): chooser, home,
# paper list, a quiz marked answer by answer with its stars and heart, the results, the
# statistics and the settings. Points are content units of this screen (top bar y 0-23).
document setting_random 1
wait 500
expect-scene covermenu
tap 國中教育會考
wait 400
expect-scene level0
tap 題組
wait 400
expect-scene level1
expect 110 年考古題
tap 110 年考古題
wait 600
expect-scene quiz
expect 1/25
tap Ride their bikes on the blue path.
wait 300
expect-document sumAllNum 1
expect-document sumRightNum 1
expect-document saveProgress.json {"e5_110_11":1}
# The heart.
tap 296,31
wait 300
expect-document pastExam.json {"e5_110_11":1}
tap 下一題
wait 300
expect 2/25
tap About four hours.
wait 300
expect-document sumAllNum 2
expect-document sumRightNum 1
tap 結束測驗
wait 300
expect 是否要結束測驗?
tap YES
wait 800
expect-scene gameover
expect 返 回
tap 返 回
wait 500
expect-scene level1
tap 298,11
wait 400
expect-scene statistics
expect 成績統計
expect 110年 考古題
expect 50%
key back
wait 300
expect-scene level1
key back
wait 300
expect-scene level0
tap 22,11
wait 400
expect-scene setting
tap 黑底模式
wait 300
expect-document page07_mode11 0.95
key back
wait 300
expect-scene level0
