# First launch: no exam type is marked, choosing 統測 stores it and shows its four categories.
wait 500
expect-scene covermenu
tap 統測
wait 100
expect-scene level0
expect-document select0 統測
expect 統測
expect 詞彙題
expect 對話題
expect 綜合測驗(克漏字)
expect 閱讀測驗
expect 更換類科
# The app reopens on the same exam type.
relaunch
wait 500
expect-scene level0
expect 統測
