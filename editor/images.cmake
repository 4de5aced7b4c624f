# The editor's icon resources. Include this after the target Orvelta is made.

orvelta_add_icons(Orvelta SIZES 48@8 32@8 16@8 48 32 16 ICONS AAA=editor)

# Menus and side panel (window/bars/images.h); SMALL_SAVE is the status bar's hint.
orvelta_add_icons(Orvelta SIZES 16 ICONS
    SMALL_NEW=new
    SMALL_RUN=run
    SMALL_HELP=help
    SMALL_ABOUT=about
    SMALL_EXIT=exit
    SMALL_START=start
    SMALL_MAIN_APPLICATION=main-application
    SMALL_CONSOLE=console
    SMALL_END=end
    SMALL_UNLOAD=unload
    SMALL_SERVICE=service
    SMALL_EXPLORER=explorer
    SMALL_SETTINGS=settings
    SMALL_ADD=add
    SMALL_GAME_WIZARD=game-wizard
    SMALL_STANDARD_WIZARD=standard-wizard
    SMALL_REMOVE=remove
    SMALL_KEYSTROKE=keystroke
    SMALL_MOUSE=mouse
    SMALL_MANAGER=manager
    SMALL_FREE_WIZARD=free-wizard
    SMALL_CAPTURE_WIZARD=capture-wizard
    SMALL_ACTIVATE=activate
    SMALL_WATCH=watch
    SMALL_SAVE=save
)

# Tool bar (window/bars/images.h).
orvelta_add_icons(Orvelta SIZES 24 ICONS
    LARGE_NEW=new
    LARGE_OPEN=open
    LARGE_SAVE_AS=save-as
    LARGE_DELETE=delete
    LARGE_RUN=run
    LARGE_FAVORITES=favorites
    LARGE_TRAY=tray
    LARGE_EXIT=exit
    LARGE_WIZARDS=wizards
    LARGE_ADD=add
    LARGE_MANAGER=manager
    LARGE_SCHEDULE=schedule
    LARGE_REMOVE=remove
    LARGE_CANCEL=cancel
    LARGE_EDIT=edit
    LARGE_SAVE=save
    LARGE_MOVE_DOWN=move-down
    LARGE_MOVE_UP=move-up
)

# The side panels of the dialogs.
orvelta_add_icons(Orvelta SIZES 58 ICONS
    PICTURE_START=start
    PICTURE_MAIN_APPLICATION=main-application
    PICTURE_CONSOLE=console
    PICTURE_END=end
    PICTURE_UNLOAD=unload
    PICTURE_ACTIVATE=activate
    PICTURE_SERVICE=service
    PICTURE_EXPLORER=explorer
    PICTURE_KEYSTROKE=keystroke
    PICTURE_MOUSE=mouse
    PICTURE_WATCH=watch
    PICTURE_SETTINGS=settings
    PICTURE_FTP=ftp
    PICTURE_OPTIONS=options
    PICTURE_RUN_OPTIONS=run-options
    PICTURE_ADD=add
    PICTURE_TIP=tip
    PICTURE_ABOUT=editor
    PICTURE_SCHEDULE=schedule
    PICTURE_MANAGER=manager
    PICTURE_FAVORITES=favorites
    PICTURE_STANDARD_WIZARD=standard-wizard
    PICTURE_GAME_WIZARD=game-wizard
    PICTURE_FREE_WIZARD=free-wizard
    PICTURE_CAPTURE_WIZARD=capture-wizard
)
