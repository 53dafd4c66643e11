# Back on the first screen offers to quit; NO closes the offer, YES quits.
wait 500
expect-scene covermenu
key back
expect 是否要結束程式?
tap 2,2
expect 是否要結束程式?
tap NO
expect-not 是否要結束程式?
key back
tap YES
expect-quit
