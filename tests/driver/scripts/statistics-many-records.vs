# Eleven records scroll under the top bar; in dark mode the rows take the dark look.
document select0 學測
document page07_mode11 0.95
document statistics.json {"學測_詞彙題":[{"n":"110年 ","w":1,"r":2,"t":"2026-12-23 09:05"},{"n":"109年 ","w":0,"r":10,"t":"2026-12-23 08:05"},{"n":"隨機試題","w":3,"r":7,"t":"2026-12-22 21:40"},{"n":"108年 ","w":5,"r":5,"t":"2026-12-22 20:00"},{"n":"107年 ","w":9,"r":1,"t":"2026-12-22 19:00"},{"n":"106年 ","w":2,"r":8,"t":"2026-12-22 18:00"},{"n":"105年 ","w":0,"r":20,"t":"2026-12-22 17:00"},{"n":"隨機試題","w":1,"r":1,"t":"2026-12-22 16:00"},{"n":"110年 ","w":4,"r":6,"t":"2026-12-22 15:00"},{"n":"109年 ","w":1,"r":9,"t":"2026-12-22 14:00"},{"n":"隨機試題","w":12,"r":13,"t":"2026-12-21 13:00"}],"指考_詞彙題":[]}
wait 500
tap 詞彙題
wait 200
tap 298,16
wait 100
expect-scene statistics
expect 2026-12-23 09:05
shot statistics-dark.png
drag 160,400 160,100 300
wait 1500
expect 2026-12-21 13:00
expect 52%
shot statistics-dark-scrolled.png
