# Without a content server the update check makes no request.
wait 500
expect-log No content server set
expect-document lastDownloadTime 0
