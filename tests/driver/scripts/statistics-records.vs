# The category's quiz records, newest first: title with the closing word (not for the random
# set), time, right and wrong counts and the score; an entry that is no record is skipped.
# Clearing asks first and removes only this category's records; the emptied list says so, and
# "清除紀錄" is faded and takes no more taps.
document select0 學測
document statistics.json {"學測_詞彙題":[{"n":"110年 ","w":1,"r":2,"t":"2026-12-23 09:05"},{"n":"隨機試題","w":4,"r":0,"t":"2026-12-22 21:40"},7,{"score":80},{"n":"105年 ","w":0,"r":20,"t":"2026-12-20 08:00"}],"指考_詞彙題":[{"n":"隨機試題","w":0,"r":1,"t":"2026-12-01 10:00"}]}
wait 500
tap 詞彙題
wait 200
tap 298,16
wait 100
expect-scene statistics
expect 成績統計
expect 110年 考古題
expect 2026-12-23 09:05
expect 67%
expect 隨機試題
expect-not 隨機試題考古題
expect 0%
expect 105年 考古題
expect 100%
expect 20
expect-not 考古題
shot statistics-light.png
tap 清除紀錄
wait 100
expect 是否要清除紀錄 ?
tap NO
wait 100
expect-not 是否要清除紀錄 ?
expect 110年 考古題
tap 清除紀錄
wait 100
tap YES
wait 100
expect-scene statistics
expect-not 110年 考古題
expect-not 67%
expect 目前沒有紀錄
shot statistics-cleared.png
# Nothing is left to clear: the button is faded and opens nothing.
tap 清除紀錄
wait 100
expect-not 是否要清除紀錄 ?
expect-document statistics.json {"指考_詞彙題":[{"n":"隨機試題","w":0,"r":1,"t":"2026-12-01 10:00"}]}
key back
wait 200
expect-scene level1
tap 298,16
wait 100
expect 目前沒有紀錄
expect-scene level1
