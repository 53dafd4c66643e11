# Only the dark-mode box rebuilds the screen. N is changed behind the screen's back: a
# rebuilt screen shows it, a screen left as it is does not.
document select0 學測
wait 500
tap 22,26
wait 100
document setting_selectRangeNum 7
tap 隨機順序出題
tap 自動將答錯的題目加到愛心
tap 答題後自動跳到下一題
tap 276,250
wait 100
expect 只顯示 5 年內的題目
tap 黑底模式
wait 100
expect-document page07_mode11 0.95
expect-scene setting
expect 只顯示 7 年內的題目
# The way back still leads home, drawn in the new mode, and the mode survives a relaunch.
key back
wait 100
expect-scene level0
relaunch
wait 500
tap 22,26
wait 100
tap 黑底模式
wait 100
expect-document page07_mode11 0
tap 22,26
wait 100
expect-scene level0
