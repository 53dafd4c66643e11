# The 100th build of the home screen asks for a rating; accepting adds 500 to the count.
document select0 學測
document openTimes 99
wait 500
expect 給予評分
expect 喜歡這個APP嗎?\n希望您可以給我們評分唷!
tap YES
expect-not 給予評分
expect-rating-prompt
expect-document openTimes 600
relaunch
wait 500
expect-not 給予評分
expect-document openTimes 601
