# "問題回報" opens the report form for the question's id (encoded as looked-up words are) and
# the default data version, over a "返 回" bar; "查詢問題" opens the web search for the question
# text with back and forward.
# The back key closes either and stays on the same question.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
drag 160,400 160,100 300
wait 600
expect-bounds 問題回報 264,292,*,*
tap 問題回報
wait 100
expect-url &entry.
expect-url =e5%5F110%5F11(1.0)
expect-web shown
expect 返 回
key back
wait 100
expect-not 返 回
expect-not 是否要結束測驗?
expect 1/25
expect-bounds 問題回報 264,292,*,*
tap 查詢問題
wait 100
expect-url /search?q=What+can+Mia+and+Leo+do+in+the+park%3F
expect 返 回
expect-bounds pageBackIcon *,*,30,30
tap 返 回
wait 100
expect-not 返 回
expect 1/25
expect-bounds 問題回報 264,292,*,*
