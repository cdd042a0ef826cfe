-- The user database as the app ships it: the tables, no rows. The game fills them on the phone.
-- Column order is the order of the INSERT statements of ORMAccess.
BEGIN;

-- The save record: 64 integer rows and 8 text rows, one per field, keyed by the row id.
CREATE TABLE Tbl_Data_Int (
    Id   INTEGER NOT NULL PRIMARY KEY,
    Data INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Tbl_Data_Str (
    Id   INTEGER NOT NULL PRIMARY KEY,
    Data TEXT
);

-- Stars of each played stage, per game mode.
CREATE TABLE Tbl_Stage (
    Game_Mode  INTEGER NOT NULL,
    Stage_Id   INTEGER NOT NULL,
    Stage_Data INTEGER NOT NULL DEFAULT 0
);

-- The local score list (kept by the app, written by nothing).
CREATE TABLE Tbl_Score (
    Score       INTEGER NOT NULL DEFAULT 0,
    Name        TEXT,
    CountryCode TEXT,
    InsertTime  TEXT
);

-- Everything the player owns: dogs, furniture and sale history rows.
CREATE TABLE Tbl_User_Item (
    category_id INTEGER NOT NULL,
    item_id     INTEGER NOT NULL,
    use_flag    INTEGER NOT NULL DEFAULT 0,
    name        TEXT,
    state01     INTEGER NOT NULL DEFAULT 0,
    state02     INTEGER NOT NULL DEFAULT 0,
    state03     INTEGER NOT NULL DEFAULT 0,
    state04     INTEGER NOT NULL DEFAULT 0,
    state05     INTEGER NOT NULL DEFAULT 0,
    state06     INTEGER NOT NULL DEFAULT 0,
    state07     INTEGER NOT NULL DEFAULT 0,
    state08     INTEGER NOT NULL DEFAULT 0,
    state09     INTEGER NOT NULL DEFAULT 0,
    state10     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Tbl_User_Item_owned ON Tbl_User_Item (category_id, item_id, state03);

-- Store purchases: started ones (state 0) and granted transactions (state 1).
CREATE TABLE IF NOT EXISTS Tbl_Purchase (
    transaction_id TEXT    NOT NULL DEFAULT '',
    product_id     TEXT    NOT NULL DEFAULT '',
    state          INTEGER NOT NULL DEFAULT 0,
    extra          TEXT    NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS Tbl_Purchase_transaction ON Tbl_Purchase (transaction_id);

COMMIT;
