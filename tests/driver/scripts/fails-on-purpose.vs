# The driver must exit 1 when an expectation does not hold.
wait 500
expect 這段文字不在任何畫面上
