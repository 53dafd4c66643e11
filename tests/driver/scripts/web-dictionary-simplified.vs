# With key file "language" at 1 the pages open in their simplified-Chinese variants, from the
# tapped word and from the chooser alike; a phrase goes to the translator in that variant.
document select0 國中教育會考
document setting_random 1
document language 1
document selectDic 2
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
tap Mia
wait 100
expect-url dict.cn/Mia
tap 160,17
wait 400
expect-bounds chooserHighlight 0,*,320,50
tap 劍橋
wait 400
expect-url /zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/direct/?q=Mia
expect-document selectDic 1
tap 288,17
wait 100
tap Play ball games near the pond.
wait 100
tap Play ball games near the pond.
wait 100
expect-url /?hl=zh-CN#en/zh-CN/Play+ball+games+near+the+pond%2E
expect-document selectDic 1
