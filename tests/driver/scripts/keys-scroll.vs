# options: --platform Win --insets 0,40
# The keyboard scrolls: Up and Down by a line (40 units), Space and Shift+Space by a screen, in
# the quiz's content and on the paper list; on the lists Up and Down stay the ring's.
document select0 學測
wait 500
tap 閱讀測驗
wait 300
tap 110 年考古題
wait 400
expect-bounds returns 8,149.4,*,*
key down
wait 300
expect-bounds returns 8,109.4,*,*
key down
wait 300
key up
wait 300
expect-bounds returns 8,109.4,*,*
# A screen down takes the line out of sight; a screen up brings it back where it was.
key space
wait 300
expect-not returns
key shift+space
wait 300
expect-bounds returns 8,109.4,*,*
# The options, "送出" and "詳解" below the fold are reached by keys alone.
key space
wait 300
key space
wait 300
key space
wait 300
expect 查詢問題
expect 問題回報
key up
wait 300
key back
wait 200
key y
wait 400
expect-scene level1
# The paper list: Space pages the rows while the ring is on none.
expect 110 年考古題
key space
wait 300
expect-not 110 年考古題
key shift+space
wait 300
expect 110 年考古題
