# The chooser opened from the home screen marks nothing new and goes back without change.
document select0 二技
wait 500
tap 更換類科
wait 100
expect-scene covermenu
key back
wait 100
expect-scene level0
expect 二技
expect-document select0 二技
# Back on the home screen offers to quit.
key back
expect 是否要結束程式?
tap NO
# The chooser's back arrow returns too.
tap 更換類科
wait 100
tap 20,30
wait 100
expect-scene level0
