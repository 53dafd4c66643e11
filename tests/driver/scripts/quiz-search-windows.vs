# options: --platform Win
# On the Windows build "查詢問題" opens the system browser at the web search for the question
# text, and no overlay: the quiz's buttons keep working. The question id stands in the row.
document select0 國中教育會考
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
drag 160,400 160,100 300
wait 600
expect e5_110_11
tap 查詢問題
wait 100
expect-url /search?q=What+can+Mia+and+Leo+do+in+the+park%3F
expect-not 返 回
tap 結束測驗
wait 100
expect 是否要結束測驗?
