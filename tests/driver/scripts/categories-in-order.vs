# 指考 shows its five categories; choosing one remembers it for the exam type.
document select0 指考
wait 500
expect-scene level0
expect 篇章結構
tap 篇章結構
wait 100
expect-scene level1
expect-document select1.json {"指考":"篇章結構"}
