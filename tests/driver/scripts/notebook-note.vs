# The notebook of a question without a note: the editor opens raised with the keyboard, and
# typing shows "儲存"; a tap beside the panel does nothing until it is saved. Chinese text is
# stored exactly; "刪除" then the back key leaves the note as it was; an empty save removes it.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect-not noteIcon
tap 262,45
wait 200
expect 筆記本
expect-not 儲存
expect-not 刪除
type 這題的 sign 要看清楚：「禁止」。
wait 50
expect 儲存
expect 刪除
expect-input 這題的 sign 要看清楚：「禁止」。
tap 160,440
wait 100
expect 筆記本
tap 儲存
wait 200
expect-document notebook.json {"e5_110_11":"這題的 sign 要看清楚：「禁止」。"}
expect-not 儲存
expect-not 刪除
expect-bounds noteIcon 252,*,20,20
tap 160,440
wait 100
expect-not 筆記本
# Reopened: the note is there; "刪除" empties the box but the back key closes unsaved.
tap 262,45
wait 200
expect-input 這題的 sign 要看清楚：「禁止」。
tap 160,200
wait 100
expect 刪除
tap 刪除
wait 100
expect-input 
expect 儲存
key back
wait 100
expect-not 筆記本
expect-scene quiz
expect-not 是否要結束測驗?
expect-document notebook.json {"e5_110_11":"這題的 sign 要看清楚：「禁止」。"}
expect-bounds noteIcon 252,*,20,20
# An empty save removes the entry and the icon.
tap 262,45
wait 200
tap 160,200
wait 100
tap 刪除
wait 100
tap 儲存
wait 200
expect-document notebook.json {}
tap 160,440
wait 100
expect-not 筆記本
expect-not noteIcon
# The back key with nothing open asks about ending the quiz again.
key back
wait 100
expect 是否要結束測驗?
