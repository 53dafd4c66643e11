# Run on a documents folder where "select0" is a folder (see CMakeLists.txt): the first write
# that fails is told once, and the choice holds for the rest of the run.
wait 500
expect-alert 無法儲存資料
tap 確定
expect-scene covermenu
tap 統測
wait 100
expect-scene level0
expect 對話題
tap 更換類科
wait 100
expect-scene covermenu
tap 二技
wait 100
expect-scene level0
expect-log Could not write select0 to the documents folder: kept in memory for this run
