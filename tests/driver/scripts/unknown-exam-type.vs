# A stored exam type that the catalogue does not know sends the user to the chooser.
document select0 托福
wait 600
expect-scene covermenu
expect 學測
key back
expect 是否要結束程式?
