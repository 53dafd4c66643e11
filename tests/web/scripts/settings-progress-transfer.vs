# The progress archive leaves as a download and comes back from a chosen file.
document select0 學測
document saveProgress.json {"e5_110_11":1}
document sumAllNum 7
wait 500
tap 22,11
wait 400
expect-scene setting
tap 匯出
wait 200
expect-saved-file vornic-progress- "saveProgress.json"
expect 已匯出進度
wait 1500
choose-file {"format": "vornic-progress", "version": 1, "files": {"saveProgress.json": "{\"e5_110_11\":3}"}}
tap 匯入
wait 400
expect 匯入會取代目前的進度，\n完成後 App 會關閉，是否繼續?
tap YES
wait 600
expect-quit
relaunch
wait 500
expect-document saveProgress.json {"e5_110_11":3}
# The archive had no usage figures: a launch starts them again from 0.
expect-document sumAllNum 0
