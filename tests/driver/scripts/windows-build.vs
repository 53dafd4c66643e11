# options: --platform Win
# The Windows build keeps options and questions in their stored order, and shows category codes.
document select0 學測
wait 500
expect-document setting_random_answer 1
expect-document setting_random 1
expect 107040_1201
expect 106040_1401
