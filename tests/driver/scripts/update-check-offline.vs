# options: --content-server http://127.0.0.1:9/
# A first launch starts the question update; a server that cannot be reached changes nothing.
wait 500
expect-log Progress Phase: began
expect-log Network error - download failed:
expect-document lastDownloadTime 0
expect-no-document downloadedQuestions.json
expect-scene covermenu
