# The font buttons step the quiz's text size by 0.8: eleven taps down from 16.5 reach 7.7 and a
# twelfth changes nothing but still writes the size; the size holds in the next quiz, and
# eleven taps up from 16.5 reach 25.3. Ctrl+minus and Ctrl+plus step it as the buttons do.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect-bounds Take their dog onto the grass. *,*,*,*
tap 230,45
wait 50
expect-document quizLabelSize 15.7
tap 230,45
tap 230,45
tap 230,45
tap 230,45
tap 230,45
tap 230,45
tap 230,45
tap 230,45
tap 230,45
tap 230,45
wait 50
expect-document quizLabelSize 7.7
document quizLabelSize 0
tap 230,45
wait 50
expect-document quizLabelSize 7.7
expect 1/25
# A new quiz starts with the size.
key back
wait 100
tap YES
wait 400
tap 110 年考古題
wait 400
expect 1/25
tap 204,45
wait 50
expect-document quizLabelSize 8.5
document quizLabelSize 16.5
relaunch
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
tap 204,45
tap 204,45
tap 204,45
tap 204,45
tap 204,45
tap 204,45
tap 204,45
tap 204,45
tap 204,45
tap 204,45
tap 204,45
wait 50
expect-document quizLabelSize 25.3
shot font-large.png
tap 204,45
wait 50
expect-document quizLabelSize 25.3
key ctrl+minus
wait 50
expect-document quizLabelSize 24.5
key ctrl+plus
wait 50
expect-document quizLabelSize 25.3
# Keys do not reach the quiz under the dictionary's page.
tap Mia
wait 100
key ctrl+minus
wait 50
expect-document quizLabelSize 25.3
