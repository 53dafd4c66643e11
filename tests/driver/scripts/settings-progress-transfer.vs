# The settings screen's progress row: "匯出" hands the archive over as a file, "匯入" takes a
# chosen archive after a question, refuses a bad one and changes nothing when cancelled.
document select0 學測
document saveProgress.json {"e5_110_11":1}
document sumAllNum 7
wait 500
tap 22,26
wait 300
expect-scene setting
expect 進度備份
tap 匯出
wait 100
expect-saved-file vornic-progress- "saveProgress.json"
expect-saved-file vornic-progress- "sumAllNum":"7"
expect 已匯出進度
wait 1500
# No file chosen: nothing is asked, nothing changes.
tap 匯入
wait 100
expect-not 匯入會取代目前的進度，\n完成後 App 會關閉，是否繼續?
# A file that is no archive is refused after the question, and the progress stays.
choose-file this is not an archive
tap 匯入
wait 100
expect 匯入會取代目前的進度，\n完成後 App 會關閉，是否繼續?
tap YES
wait 100
expect-alert 無法匯入進度
expect-document saveProgress.json {"e5_110_11":1}
tap 確定
wait 100
# "NO" leaves it all as it was.
choose-file {"format": "vornic-progress", "version": 1, "files": {"saveProgress.json": "{\"e5_110_11\":3}"}}
tap 匯入
wait 100
tap NO
wait 100
expect-document saveProgress.json {"e5_110_11":1}
choose-file {"format": "vornic-progress", "version": 1, "files": {"saveProgress.json": "{\"e5_110_11\":3}"}}
tap 匯入
wait 100
tap YES
wait 100
expect-document saveProgress.json {"e5_110_11":3}
expect-no-document sumAllNum
expect-quit
