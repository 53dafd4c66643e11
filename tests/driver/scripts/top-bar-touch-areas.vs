# The two small controls of the home screen's bar take touches over the bar's height and
# beyond the drawn pill and gear.
document select0 學測
wait 500
expect-scene level0
# 3 units above and below "更換類科", and 6 units left of it.
tap 290,2
wait 100
expect-scene covermenu
tap 學測
wait 100
tap 290,31
wait 100
expect-scene covermenu
tap 學測
wait 100
tap 241,16
wait 100
expect-scene covermenu
tap 學測
wait 100
# The gear: near the corner and at the bar's lower edge.
tap 2,2
wait 100
expect-scene setting
key back
wait 100
expect-scene level0
tap 42,31
wait 100
expect-scene setting
