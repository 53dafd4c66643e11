# A new user's first launch: the stores it leaves and the exam-type chooser.
wait 300
expect-not Vornic
wait 200
expect-scene covermenu
expect-document sumUsedTime 0
expect-document sumRightNum 0
expect-document sumAllNum 0
expect-document versionDate 20190603
expect-document select0 0
expect-document rgbs.json [3.4901960784313724E-1,6.15686274509804E-1,8.705882352941177E-1]
wait 25000
expect-document sumUsedTime 20000
