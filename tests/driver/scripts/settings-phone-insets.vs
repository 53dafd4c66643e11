# options: --insets 44,34
# On a phone with insets the year wheel stands 160 units above the bottom band, and the form
# page shows above "返 回".
document select0 學測
wait 2000
tap 22,60
wait 100
expect-scene setting
tap 只顯示 5 年內的題目
wait 300
# The wheel's middle band, 64 units below its top edge, holds 3.
expect-bounds picker band 0,350,320,32
tap 160,200
wait 100
expect-document setting_selectRangeNum 3
tap 意見回饋
wait 100
expect-web shown
