# The year wheel opens at 3 whatever N is stored; the first touch outside it closes it,
# stores the value shown and reaches nothing else.
document select0 學測
document setting_selectRangeNum 7
wait 500
tap 22,26
wait 100
expect 只顯示 7 年內的題目
tap 只顯示 7 年內的題目
wait 300
expect 3
expect 5
expect-not 6
# Closed untouched: 3 is stored, and the touch on the achievements row only closed it.
tap 成就獎勵
wait 100
expect-scene setting
expect-document setting_selectRangeNum 3
expect 只顯示 3 年內的題目
expect-not 4
# Turned to 4 by a tap on its row, then closed.
tap 只顯示 3 年內的題目
wait 300
tap 160,432
wait 400
tap 160,100
wait 100
expect-document setting_selectRangeNum 4
expect 只顯示 4 年內的題目
# Turned by a drag two rows up, to 5.
tap 只顯示 4 年內的題目
wait 300
drag 160,420 160,356 400
wait 1500
tap 160,100
wait 100
expect-document setting_selectRangeNum 5
expect 只顯示 5 年內的題目
# N is kept while the filter itself stays off.
expect-document setting_selectRange 0
# A damaged N reads as 5 and is repaired.
document setting_selectRangeNum abc
relaunch
wait 500
tap 22,26
wait 100
expect 只顯示 5 年內的題目
expect-document setting_selectRangeNum 5
