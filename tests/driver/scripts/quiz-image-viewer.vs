# A question image opens in the full-screen viewer; the back key closes it and stays in the
# quiz, as does the viewer's own "返 回" bar.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect-scene quiz
expect-bounds questionImage 10,124.8,300,177.8
tap 160,200
wait 100
expect 返 回
expect-url dataImage/e5_110_11_Q.png
expect-web shown
key back
wait 100
expect-not 返 回
expect-scene quiz
expect-not 是否要結束測驗?
# Its own button closes it too.
tap 160,200
wait 100
tap 返 回
wait 100
expect-not 返 回
tap 結束測驗
wait 100
expect 是否要結束測驗?
tap NO
wait 100
expect-scene quiz
