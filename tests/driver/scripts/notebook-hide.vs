# "隱藏本題" on a question without a note stores the marker alone and shows the hidden mark and
# the note icon at once; a second tap removes the marker, the entry and both marks. A hidden
# question keeps its marks when the quiz comes back to it, and is left out of the next set.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect 1/25
expect-not hiddenMark
tap 262,45
wait 200
tap 隱藏本題
wait 100
expect-document notebook.json {"e5_110_11":"（此題已隱藏）"}
expect-input （此題已隱藏）
expect-bounds hiddenMark 73,*,14,14
expect-bounds noteIcon 252,*,20,20
tap 隱藏本題
wait 100
expect-document notebook.json {}
expect-input 
expect-not hiddenMark
expect-not noteIcon
# Hidden again, and already saved: closing beside the panel keeps it.
tap 隱藏本題
wait 100
tap 160,440
wait 100
expect-not 筆記本
tap 下一題
wait 300
expect 2/25
expect-not hiddenMark
tap 上一題
wait 300
expect-bounds hiddenMark 73,*,14,14
shot notebook-hidden.png
key back
wait 100
tap YES
wait 400
tap 110 年考古題
wait 400
expect 1/24
