#pragma once
// A sale definition delivered by the game server. Its fields come with the sales.

struct Mst_Sale {};
