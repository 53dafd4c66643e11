# options: --platform Web
# In the browser, outside sites open in a tab of their own: a looked-up word, the web search
# and the report form leave no overlay and no toolbar of the app's over the quiz, whose buttons
# keep working; a question image still opens in the app's own viewer.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
tap Mia
wait 100
expect-url Mia
expect-a11y-not button 重新整理
expect-a11y-not button 選擇字典
tap 160,200
wait 100
expect 返 回
expect-url dataImage/e5_110_11_Q.png
tap 返 回
wait 100
drag 160,400 160,100 300
wait 600
tap 查詢問題
wait 100
expect-url /search?q=What+can+Mia+and+Leo+do+in+the+park%3F
expect-not 返 回
tap 問題回報
wait 100
expect-url /report/viewform
expect-not 返 回
tap 結束測驗
wait 100
expect 是否要結束測驗?
