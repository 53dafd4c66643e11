# The settings' year wheel by keys: Up and Down turn it a row at a time, and the back key
# closes it as a tap beside it does, keeping the N it shows, without leaving the settings.
document select0 學測
wait 500
tap 22,22
wait 300
tap 只顯示 5 年內的題目
wait 300
expect-scene setting
key down
wait 300
key down
wait 300
key up
wait 300
key back
wait 300
expect-scene setting
expect 只顯示 4 年內的題目
expect-document setting_selectRangeNum 4
key back
wait 300
expect-scene level0
