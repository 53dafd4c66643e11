# Dark mode: the notebook editor, the dictionary chooser with its highlight and the enlarged
# text keep their looks (screenshots for the eye; the checks are the texts).
document select0 國中教育會考
document setting_random 1
document page07_mode11 0.95
document notebook.json {"e5_110_11":"舊筆記"}
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect-bounds noteIcon 252,*,20,20
tap 262,45
wait 200
expect-input 舊筆記
shot dark-editor.png
key back
wait 100
tap Mia
wait 100
tap 160,17
wait 400
expect 選擇字典
expect-bounds chooserHighlight 0,*,320,50
shot dark-chooser.png
tap 20,20
wait 400
tap 288,17
wait 100
tap 204,45
tap 204,45
tap 204,45
tap 204,45
wait 50
expect-document quizLabelSize 19.7
shot dark-large.png
