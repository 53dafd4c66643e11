# options: --platform Win
# The Windows build pages by 50 with "上50題" and "下50題" at the bottom edge and shows the
# question id under the options; options keep their stored order.
document select0 學測
wait 500
tap 詞彙題
wait 300
tap 隨機試題
wait 400
expect-scene quiz
expect-has /
expect 上50題
expect 下50題
tap 下50題
wait 300
expect-has 51/
tap 下50題
wait 300
tap 上50題
wait 300
tap 上50題
wait 300
expect-has 1/
tap 上50題
wait 300
expect-has 1/
