# options: --platform Win --insets 0,40
# Moving to the next question of the same passage keeps the scroll offset, but never past the
# end of the new content: read far down into a long explanation, then "下一題" shows the new,
# shorter question's last lines at the bottom of the view at once, not an empty page.
document select0 學測
wait 500
tap 閱讀測驗
wait 300
tap 110 年考古題
wait 400
key a
wait 300
drag 160,400 160,100 200
wait 1500
drag 160,400 160,100 200
wait 1500
tap 詳解
wait 300
drag 160,400 160,100 200
wait 1500
drag 160,400 160,100 200
wait 1500
drag 160,400 160,100 200
wait 1500
tap 下一題
# The very next frame: the buttons row stands where the end of the content meets the view's
# bottom (150 units of room under it), whatever the explanation's length was.
expect 2/15
expect-bounds 查詢問題 12,252,44,*
wait 300
expect-bounds 查詢問題 12,252,44,*
