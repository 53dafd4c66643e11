# A fresh install: light mode, random order on, the year filter off at 5 years, both quiz
# options off; each box writes its key file at once.
document select0 學測
wait 500
tap 22,26
wait 100
expect-scene setting
expect 設定
expect 主題顏色
expect 星星圖示
expect 黑底模式
expect 隨機順序出題
expect 只顯示 5 年內的題目
expect 成就獎勵
expect 自動將答錯的題目加到愛心
expect 答題後自動跳到下一題
expect 意見回饋
expect-document setting_selectRangeNum 5
expect-document page07_mode11 0
expect-document setting_random 0
expect-document setting_selectRange 0
expect-document autoSaveWrong 0
expect-document autoNextQuestion 0
# Random order shows ticked, so a tap unticks it and stores 1.
tap 隨機順序出題
expect-document setting_random 1
tap 隨機順序出題
expect-document setting_random 0
tap 自動將答錯的題目加到愛心
expect-document autoSaveWrong 1
tap 答題後自動跳到下一題
expect-document autoNextQuestion 1
# The year filter's box is the target at the right of its row; its text opens the wheel.
tap 276,250
expect-document setting_selectRange 1
expect-scene setting
# Stored at once: the screens that use them read them when they are built.
relaunch
wait 500
tap 22,26
wait 100
expect-document setting_random 0
expect-document autoSaveWrong 1
expect-document autoNextQuestion 1
expect-document setting_selectRange 1
key back
wait 100
expect-scene level0
