# A stored theme colour survives a relaunch once the one-time reset is done.
document versionDate 20190603
document rgbs.json [0.5,0.25,0.125]
wait 500
expect-document rgbs.json [0.5,0.25,0.125]
relaunch
wait 500
expect-document rgbs.json [0.5,0.25,0.125]
