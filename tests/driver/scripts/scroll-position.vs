# The home screen's scroll position comes back from the paper list and resets from the chooser.
document select0 指考
wait 500
expect 詞彙題
drag 160,420 160,120 300
wait 1500
expect-not 詞彙題
tap 閱讀測驗
wait 100
expect-scene level1
key back
wait 100
expect-scene level0
expect-not 詞彙題
tap 更換類科
wait 100
expect-scene covermenu
tap 指考
wait 100
expect-scene level0
expect 詞彙題
