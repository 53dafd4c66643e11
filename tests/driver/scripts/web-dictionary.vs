# A tapped word opens the first dictionary on the first look-up (and stores it); the chooser
# highlights it, slides in over the page and opens the same word in another dictionary,
# storing the choice; a phrase goes to the translator and keeps the choice. The back key
# leaves the overlay alone; its close button removes it and the quiz reacts again.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
tap Mia
wait 100
expect-document selectDic 1
expect-url /zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/?q=Mia
expect-web shown
expect-web cannot-go-back
expect-web cannot-go-forward
# The toolbar's dictionary button brings the chooser in.
tap 160,17
wait 400
expect 選擇字典
expect-web hidden
expect-bounds chooserHighlight 0,*,320,50
shot chooser.png
tap Google 翻譯
wait 400
expect-not 選擇字典
expect-web shown
expect-url /?hl=zh-TW#en/zh-TW/Mia
expect-document selectDic 5
# The chooser's own back arrow only slides back.
tap 160,17
wait 400
expect-bounds chooserHighlight 0,*,320,50
tap 20,20
wait 400
expect-not 選擇字典
expect-document selectDic 5
# The back key acts on the quiz beneath.
key back
wait 100
expect 是否要結束測驗?
tap NO
wait 100
tap 288,17
wait 100
expect-not 是否要結束測驗?
# A row chosen: Oxford, in the same overlay.
tap Mia
wait 100
tap 160,17
wait 400
tap Oxford
wait 400
expect-url /definition/english/Mia
expect-document selectDic 4
tap 288,17
wait 100
# The web view is gone and taps reach the quiz again.
tap 下一題
wait 300
expect 2/25
